# Writes the checksum that ccache hashes in place of a precompiled header (its pch_external_checksum mode). The header
# holds the absolute paths of its checkout, so two worktrees of the same code would never share a cached object; the
# sum covers the header's preprocessed text, which has no paths, and so is the same in every worktree. The compiler
# flags that shape the header are hashed by ccache from each user's own command line.
#
# Usage: cmake -DPREPROCESSED=... -DOUTPUT=... -DFLAVOUR=... -P pch_checksum.cmake
file(SHA256 ${PREPROCESSED} digest)
string(SHA256 sum "${FLAVOUR} ${digest}")
file(WRITE ${OUTPUT}.new "${sum}\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new ${PREPROCESSED})
