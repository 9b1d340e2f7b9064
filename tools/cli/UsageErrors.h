#pragma once

#include <string>
#include <string_view>

namespace quillmoor::cli {

// What the argument parser (CLI11) says of a command line it refuses, in
// the language of the messages: each of its English sentences is read for
// the names and values it quotes, which stay as the user typed them. A
// sentence it has no translation for stays as the parser gave it.
std::string usageErrorText(std::string_view message);

} // namespace quillmoor::cli
