// A component registers itself where its header is compiled, and nothing else in the engine includes this one.
#include "engine/canvas/containers.h"
