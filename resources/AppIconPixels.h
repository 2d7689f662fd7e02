#pragma once

#include <cstdint>
#include <span>

// The program's icon as the build drew it from resources/icon.svg, at the
// sizes trays and title bars show it: 32-bit premultiplied ARGB, row by row.
// Showing it needs neither the SVG engine nor an image decoder at start.
struct AppIconPixels {
    int side;
    const std::uint32_t* pixels;
};

// Smallest first. Written at build time by tools/iconrender.cpp.
std::span<const AppIconPixels> appIconPixels();
