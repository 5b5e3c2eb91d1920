// Runs interface commands from a small text file through a UiDriver, one command a line:
//   click TARGET | click-at X Y | hover TARGET | drag TARGET DX DY | scroll TARGET N | type TEXT | key NAME | wait
//   FRAMES wait-for TARGET | expect TARGET | screenshot FILE | dump-tree FILE | check-text NAME
// check-text fails on every text of the screen that cannot be read (TextAudit), naming NAME in its report.
// TARGET is a name path (Canvas/Panel/Button; names may hold spaces) or a label in double quotes; TEXT
// is the rest of the line, quotes stripped. Blank lines and lines starting with # are skipped. The first
// failing command stops the script; so does a command after which the program asked to quit (a success).
#pragma once

#include <string>
#include <vector>

namespace engine {

class UiDriver;

class UiScript {
public:
    struct Command {
        int line = 0;
        std::string name;
        std::vector<std::string> args;  // a quoted label keeps its quotes
    };

    // Parses the text; false with a message naming the line when a command or its arguments are wrong.
    bool Parse(const std::string& text);
    bool Load(const std::string& path);
    // Runs every command; false at the first failure, with the message in Error().
    bool Run(UiDriver& driver);
    const std::string& Error() const { return m_Error; }
    // The line after whose command the program asked to quit (the script ended there); 0 when it did not.
    int QuitAtLine() const { return m_QuitAtLine; }
    const std::vector<Command>& Commands() const { return m_Commands; }

private:
    bool RunOne(UiDriver& driver, const Command& c);
    std::vector<Command> m_Commands;
    std::string m_Error;
    int m_QuitAtLine = 0;
    std::string m_CommandError;  // the failing command's own message, when not the driver's
};

// The program's --script: runs the file on the frames stepFrame runs and returns the exit status
// (0 when every command succeeded, 1 otherwise, with the failing line reported on stderr).
int RunScriptFile(const std::string& path, void (*stepFrame)());

}  // namespace engine
