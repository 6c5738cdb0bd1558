#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "model/text/MessageBox.h"

namespace fuzz {
namespace {

std::size_t gShown = 0;

class SilentMessageBox final : public MessageBox {
public:
    int Show(const MessageRequest&) override
    {
        ++gShown;
        return mrOk;
    }
};

std::string MakeScratchDir()
{
    static SilentMessageBox box;
    InstallMessageBox(&box);
    std::error_code ec;
    // A memory file system keeps the file round trips of every input fast.
    std::filesystem::path base = "/dev/shm";
    if (!std::filesystem::is_directory(base, ec)) base = std::filesystem::temp_directory_path();
    std::string pattern = (base / "lumora-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    // Held apart from the static below, which is gone by the time exit handlers run.
    static char removeAtExit[4096];
    std::snprintf(removeAtExit, sizeof removeAtExit, "%s", pattern.c_str());
    std::atexit([] {
        std::error_code e;
        std::filesystem::remove_all(removeAtExit, e);
    });
    return pattern;
}

} // namespace

const std::string& ScratchDir()
{
    static const std::string dir = MakeScratchDir();
    return dir;
}

std::string ScratchFile(const std::string& Name) { return ScratchDir() + "/" + Name; }

void WriteBytes(const std::string& Path, const std::uint8_t* Data, std::size_t Size)
{
    std::ofstream out(Path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
    if (!out) Broken("scratch file not written");
}

std::size_t MessagesShown() { return gShown; }

void Broken(const char* What)
{
    std::fprintf(stderr, "broken promise: %s\n", What);
    std::abort();
}

} // namespace fuzz
