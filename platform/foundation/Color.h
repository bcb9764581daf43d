#pragma once

namespace platform {

// Components from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static Color colorWithRedGreenBlueAlpha(double r, double g, double b, double a) { return {r, g, b, a}; }
    static Color blackColor() { return {0, 0, 0, 1}; }
    static Color whiteColor() { return {1, 1, 1, 1}; }
    static Color clearColor() { return {0, 0, 0, 0}; }
    static Color orangeColor() { return {1, 0.5, 0, 1}; }
    static Color brownColor() { return {0.6, 0.4, 0.2, 1}; }
    static Color darkTextColor() { return {0, 0, 0, 1}; }

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace platform
