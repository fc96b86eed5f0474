// ocravel-cli: the command line alone, with no Qt at all (the Windows window program has
// no console, so this is the command line there).

#include <iostream>
#include <string>
#include <vector>

#include "cli/command.h"

int main(int argc, char* argv[]) {
    ocravel::use_binary_stdout();
    ocravel::report_closed_pipes();
    const std::vector<std::string> args(argv + 1, argv + argc);
    return ocravel::run_command("ocravel-cli", args, std::cout, std::cerr);
}
