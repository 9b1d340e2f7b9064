#include "Messages.h"

#include "Catalogue.h"
#include "VisibleText.h"

#include <string>

namespace quillmoor::cli {

namespace {

// Whole lines in one write, so that lines of two runs never interleave.
void writeLine(std::ostream &errors, const std::string &line)
{
    errors << line + "\n" << std::flush;
}

} // namespace

// A file's name as the user gave it, with what would not show escaped.
void reportFileError(std::ostream &errors, std::string_view file, std::string_view reason)
{
    writeLine(errors, std::string(ProgramName) + ": " + visibleText(file) + ": " + std::string(tr(reason)));
}

void reportCsvError(std::ostream &errors, std::string_view file, std::size_t line, std::string_view reason)
{
    writeLine(errors, visibleText(file) + ":" + std::to_string(line) + ": " + std::string(reason));
}

void reportError(std::ostream &errors, std::string_view text)
{
    writeLine(errors, std::string(ProgramName) + ": " + std::string(text));
}

} // namespace quillmoor::cli
