/*
 * Describes the machine on Linux from uname, sysconf and small text files under /etc, /proc and
 * /sys. Probe runs once, when Current is first called, and its result stays in one static object
 * that later calls return by reference. SetGraphicsDevice writes into that same object, so it
 * triggers the probe itself if nothing asked before.
 */
#include "foundation/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "foundation/BlockCrypto.h"

namespace Orvo {
namespace {

std::string ReadFirstLine(const char* path)
{
    // A file that cannot be opened gives an empty line, which Probe takes as its cue for a
    // fallback.
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    return line;
}

std::string Trim(std::string s)
{
    // Quotes are stripped along with white space because os-release values may be quoted. A text
    // of nothing else leaves b at npos, which must be tested before substr, as substr would throw.
    auto b = s.find_first_not_of(" \t\r\n\"");
    auto e = s.find_last_not_of(" \t\r\n\"");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The value of "key=value" or "key : value" lines of a small text file.
std::string ReadKey(const char* path, const std::string& key, char separator)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Only the first separator splits the line, so "a=b=c" gives key "a" and value "b=c". The
        // first matching line wins.
        auto sep = line.find(separator);
        if (sep == std::string::npos) continue;
        if (Trim(line.substr(0, sep)) == key) return Trim(line.substr(sep + 1));
    }
    return {};
}

SystemInfo Probe()
{
    SystemInfo info;
    utsname u{};
    std::string kernel = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : "Linux";
    std::string pretty = ReadKey("/etc/os-release", "PRETTY_NAME", '=');
    info.OperatingSystem = pretty.empty() ? kernel : kernel + " " + pretty;
    info.ProcessorType = ReadKey("/proc/cpuinfo", "model name", ':');
    if (info.ProcessorType.empty()) info.ProcessorType = uname(&u) == 0 ? u.machine : "unknown";
    info.ProcessorCount = static_cast<int>(std::thread::hardware_concurrency());
    long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    // sysconf returns -1 on failure, hence the test. Widening before the multiplication keeps the
    // byte count from overflowing a 32-bit long: 2097152 pages of 4096 bytes give 8192 MB.
    if (pages > 0 && pageSize > 0) info.SystemMemoryMB = static_cast<long long>(pages) * pageSize / (1024 * 1024);
    char host[256] = {};
    info.DeviceName = gethostname(host, sizeof host - 1) == 0 ? host : "unknown";
    info.DeviceModel = Trim(ReadFirstLine("/sys/devices/virtual/dmi/id/product_name"));
    if (info.DeviceModel.empty()) info.DeviceModel = "PC";
    std::string id = Trim(ReadFirstLine("/etc/machine-id"));
    if (id.empty()) id = Trim(ReadFirstLine("/var/lib/dbus/machine-id"));
    info.DeviceUniqueIdentifier = SystemInfo::HashDeviceIdentifier(id);
    return info;
}

}  // namespace

SystemInfo& SystemInfo::Current()
{
    static SystemInfo info = Probe();
    return info;
}

void SystemInfo::SetGraphicsDevice(int deviceID, std::string deviceName, int vendorID, std::string vendor, int memoryMB,
                                   int shaderLevel)
{
    SystemInfo& info = Current();
    info.GraphicsDeviceID = deviceID;
    info.GraphicsDeviceName = std::move(deviceName);
    info.GraphicsDeviceVendorID = vendorID;
    info.GraphicsDeviceVendor = std::move(vendor);
    info.GraphicsMemoryMB = memoryMB;
    info.GraphicsShaderLevel = shaderLevel;
}

std::string SystemInfo::HashDeviceIdentifier(const std::string& rawIdentifier)
{
    if (rawIdentifier.empty()) return "n/a";
    static constexpr std::string_view kLabel = "solwend.device-id.v1";
    // The raw identifier is the key and the label the message, so changing the label changes the
    // reported identifier of every machine.
    return BlockCrypto::Hex(BlockCrypto::HmacSha256(rawIdentifier, kLabel), 16);
}

}  // namespace Orvo
