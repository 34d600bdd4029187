/*
 * Hands the command line to `RunPlaytest`, whose result becomes the exit code.
 */
#include "playtest/core/command.h"

int main(int count, char** arguments) {
    return brackwold::RunPlaytest({count, arguments});
}
