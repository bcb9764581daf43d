/*
 * A plain colour value with factories for given components and for common colours, usable in
 * constant expressions.
 */
#pragma once

namespace platform {

// Components from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    // Opaque unless told otherwise, so a default Color equals blackColor.
    double alpha = 1;

    // Components are stored as given, with no clamping.
    static constexpr Color colorWithRedGreenBlueAlpha(double r, double g, double b, double a) { return {r, g, b, a}; }
    // From components of 0 to 255, as pictures and looks give them.
    static constexpr Color bytes(int r, int g, int b, double a = 1) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
    static constexpr Color blackColor() { return {0, 0, 0, 1}; }
    static constexpr Color whiteColor() { return {1, 1, 1, 1}; }
    static constexpr Color clearColor() { return {0, 0, 0, 0}; }
    static constexpr Color orangeColor() { return {1, 0.5, 0, 1}; }
    static constexpr Color brownColor() { return {0.6, 0.4, 0.2, 1}; }
    static constexpr Color darkTextColor() { return {0, 0, 0, 1}; }

    // Compares components exactly: bytes(255, 128, 0) has a green of about 0.502 and so differs
    // from orangeColor.
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace platform
