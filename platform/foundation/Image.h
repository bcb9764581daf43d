#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

// Pictures whose header declares more pixels than this on a side are refused before decoding.
inline constexpr int maxPictureSide = 4096;

// A bundle picture: a PNG whose header has been read. Decoding it for drawing is the renderer's.
class Image {
public:
    Image(std::string name, std::string path, int pixelWidth, int pixelHeight);
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }

    // Whether the whole picture decodes: read through once, row by row, on the first ask, unless
    // a decoding reported it before.
    bool decodes() const;
    // What a decoding of the picture found (the renderer decodes it its own way), so that
    // decodes() answers the same without reading the file again.
    void reportDecoding(bool decoded) const { decodes_ = decoded; }
    bool knownNotToDecode() const { return decodes_ == false; }

private:
    std::string name_;
    std::string path_;
    int pixelWidth_;
    int pixelHeight_;
    mutable std::optional<bool> decodes_;
};

// What a view was given: the name asked for, and the picture when the bundle had one whose
// header could be read.
struct ImageRef {
    std::string name;
    std::shared_ptr<const Image> image;

    // Whether there is a picture and it decodes.
    bool loaded() const { return image && image->decodes(); }
    // The bundle picture of that file name, cached for the run; no picture when it is missing,
    // not a PNG, or larger than maxPictureSide on a side (which is logged once).
    static ImageRef imageNamed(const std::string& name);
};

// Reads width and height from a PNG header; false when the file is no PNG.
bool readPngSize(const std::string& path, int& width, int& height);

}  // namespace platform
