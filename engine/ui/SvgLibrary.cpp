/*
 * Keeps SVG texts by name in one process-wide map and counts its changes. Register, which LoadFile
 * ends in, and Clear each raise the revision, even if the text is the same as before.
 */
#include "engine/ui/SvgLibrary.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Debug.h"

namespace engine {
namespace {
std::map<std::string, std::string>& Library()
{
    static std::map<std::string, std::string> l;
    return l;
}
unsigned g_Revision = 1;
}  // namespace

void SvgLibrary::Register(const std::string& name, std::string svg)
{
    Library()[name] = std::move(svg);
    ++g_Revision;
}

bool SvgLibrary::LoadFile(const std::string& name, const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // Streaming an empty buffer sets the fail bit, so an empty file is refused too, and the map
    // and revision stay unchanged.
    if (!in || !(text << in.rdbuf())) {
        Debug::LogWarning("SvgLibrary: cannot read " + path);
        return false;
    }
    Register(name, text.str());
    return true;
}

const std::string* SvgLibrary::Find(const std::string& name)
{
    auto it = Library().find(name);
    // Points into the map: adding other names leaves it valid, Clear does not.
    return it == Library().end() ? nullptr : &it->second;
}

unsigned SvgLibrary::Revision() { return g_Revision; }

void SvgLibrary::Clear()
{
    Library().clear();
    ++g_Revision;
}

}  // namespace engine
