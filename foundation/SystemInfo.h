// What the platform reports about the machine, for the log's system lines.
#pragma once

#include <string>

namespace Orvo {

struct SystemInfo {
    std::string OperatingSystem;
    std::string ProcessorType;
    int ProcessorCount = 0;
    long long SystemMemoryMB = 0;
    std::string DeviceName;
    std::string DeviceModel;
    // Never the raw machine identifier: an application-specific keyed hash of it, or "n/a".
    std::string DeviceUniqueIdentifier;
    int GraphicsDeviceID = 0;
    std::string GraphicsDeviceName = "Null Device";
    int GraphicsDeviceVendorID = 0;
    std::string GraphicsDeviceVendor = "None";
    int GraphicsMemoryMB = 0;
    int GraphicsShaderLevel = 0;

    // Reads the machine once; the graphics fields keep what the renderer last reported.
    static SystemInfo& Current();
    // The renderer reports its device when it opens one.
    static void SetGraphicsDevice(int deviceID, std::string deviceName, int vendorID, std::string vendor, int memoryMB,
                                  int shaderLevel);

    // HMAC-SHA256 keyed by the raw identifier over an application label, as 32 hex digits; "n/a" for an
    // empty identifier. Stable per machine, and the raw identifier cannot be read back from it.
    static std::string HashDeviceIdentifier(const std::string& rawIdentifier);
};

}  // namespace Orvo
