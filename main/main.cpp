// The solwend program: reads its options, then runs the one mode they ask for.
#include <sys/stat.h>

#include "foundation/ArgumentParser.h"
#include "foundation/CommandLine.h"
#include "main/ProgramChecks.h"
#include "main/ProgramModes.h"
#include "main/ProgramOptions.h"

int main(int argc, char** argv)
{
    // What the program writes (saves with account names, the log, picture caches, exported logs) is its user's
    // alone: files are made 0600 and folders 0700.
    ::umask(077);
    program::Options options;
    Orvo::ArgumentParser args("solwend", "[options]");
    program::DeclareOptions(args, options);
    program::DeclareDeveloperSwitches(args);
    args.Notes(program::DataFolderNote());
    if (auto exitCode = args.Parse(argc, argv)) return *exitCode;
    if (auto exitCode = program::RunRenderMode(options)) return *exitCode;
    if (!program::CheckDataFolder()) return 1;
    Orvo::CommandLine::SetArguments(argc, argv);
    return program::RunProgram(options);
}
