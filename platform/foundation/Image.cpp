#include "platform/foundation/Image.h"

#include <fstream>
#include <map>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Run.h"

namespace platform {

Image::Image(std::string name, std::string path, int pixelWidth, int pixelHeight)
    : name_(std::move(name)), path_(std::move(path)), pixelWidth_(pixelWidth), pixelHeight_(pixelHeight) {}

bool readPngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i)
        if (header[i] != signature[i]) return false;
    if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R') return false;
    auto be32 = [&](int at) {
        return (static_cast<unsigned long>(header[at]) << 24) | (static_cast<unsigned long>(header[at + 1]) << 16) |
               (static_cast<unsigned long>(header[at + 2]) << 8) | header[at + 3];
    };
    unsigned long w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

namespace {
// The run's pictures by name; no picture for a name that has none.
struct ImageCache {
    std::map<std::string, std::shared_ptr<const Image>> byName;
};
}  // namespace

ImageRef ImageRef::imageNamed(const std::string& name) {
    auto& cache = Run::current().part<ImageCache>().byName;
    auto found = cache.find(name);
    if (found != cache.end()) return {name, found->second};
    std::shared_ptr<const Image> image;
    if (auto path = Bundle::mainBundle().pathForPicture(name)) {
        int w = 0, h = 0;
        if (readPngSize(*path, w, h)) image = std::make_shared<Image>(name, *path, w, h);
    }
    cache.emplace(name, image);
    return {name, image};
}

}  // namespace platform
