// Reads a file of frames as they travel between the client and the game server (each a 4-byte big-endian length
// and one encoded Packet) and prints, for each, the traffic log's entry as a received request. Stops with a
// message and a non-zero exit at the first frame that is cut short or does not decode.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/FileRead.h"
#include "foundation/ArgumentParser.h"

#include "online/server/BufferPacket.h"
#include "online/server/ScalableServerHelper.h"
#include "online/server/ScalableServerLog.h"

using namespace CorvaneNet::Network::ScalableServer;

namespace {

// Prints every frame of the capture, then their count; 1 at the first frame cut short or not decoded.
int PrintFrames(const std::string& file)
{
    const std::vector<std::uint8_t> bytes(file.begin(), file.end());
    BufferPacket buffer;
    buffer.Append(bytes.data(), bytes.size());
    std::size_t frames = 0;
    std::size_t offset = 0;
    for (;;) {
        Packet packet;
        std::string problem;
        const auto result = buffer.Next(packet, problem);
        if (result == BufferPacket::CutResult::NeedMore) {
            if (buffer.BufferedCount() == 0) break;
            std::cerr << "solwend-packets: frame " << frames + 1 << " at byte " << offset << " is cut short ("
                      << buffer.BufferedCount() << " bytes left)\n";
            return 1;
        }
        if (result == BufferPacket::CutResult::ProtocolError) {
            std::cerr << "solwend-packets: frame " << frames + 1 << " at byte " << offset << ": " << problem << "\n";
            return 1;
        }
        ++frames;
        offset = bytes.size() - buffer.BufferedCount();
        const auto item = ScalableServerLog::MakeRequestItem(packet.payload(), packet.id(),
                                                             ScalableServerLog::ItemType::RequestReceived);
        std::cout << item.PrintedForm() << "\n";
    }
    std::cout << frames << " frames\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string capture;
    Orvo::ArgumentParser args("solwend-packets", "CAPTURE_FILE");
    args.Positional("CAPTURE_FILE", capture, true,
                    "frames as they travel between the client and the game server; each is printed as the traffic "
                    "log's entry for a received request");
    if (auto exitCode = args.Parse(argc, argv)) return *exitCode;
    std::string file, refused;
    // A capture that cannot be read is bad input like a damaged one (status 1); status 2 stays for bad arguments.
    if (!engine::ReadRegularFile(capture, file, refused)) {
        std::cerr << "solwend-packets: the capture is refused: " << refused << "\n";
        return 1;
    }
    return PrintFrames(file);
}
