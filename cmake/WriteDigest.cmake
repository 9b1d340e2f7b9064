# Writes the SHA-256 of FILE beside it, in FILE.sha256, as sha256sum writes
# it: the program loads a translation only when its bytes match.
#   cmake -DFILE=<path> -P WriteDigest.cmake
file(SHA256 "${FILE}" digest)
get_filename_component(name "${FILE}" NAME)
file(WRITE "${FILE}.sha256" "${digest}  ${name}\n")
