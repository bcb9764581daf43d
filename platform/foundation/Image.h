#pragma once

#include <memory>
#include <string>

namespace platform {

// A bundle picture: a PNG whose header has been read. Decoding is the renderer's, once per run.
class Image {
public:
    Image(std::string name, std::string path, int pixelWidth, int pixelHeight);
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }

private:
    std::string name_;
    std::string path_;
    int pixelWidth_;
    int pixelHeight_;
};

// What a view was given: the name asked for, and the picture when the bundle had a readable one.
struct ImageRef {
    std::string name;
    std::shared_ptr<const Image> image;

    bool loaded() const { return image != nullptr; }
    // The bundle picture of that file name, cached for the run; no picture when it is missing
    // or not a PNG.
    static ImageRef imageNamed(const std::string& name);
};

// Reads width and height from a PNG header; false when the file is no PNG.
bool readPngSize(const std::string& path, int& width, int& height);

}  // namespace platform
