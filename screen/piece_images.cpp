#include <fstream>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/surface.h"
#include "screen/board_view.h"

namespace screen {

std::vector<std::uint8_t> PieceImages[12][2];

namespace {

int RefusePieceImages(const std::string& fault) {
    platform::ConsoleWriteLine(std::string("FEHLER: Figurendatei ") + PieceImageFile + " " + fault);
    return 0;
}

// A saved image that does not say 31 x 31 would make PutImage read past its buffer.
bool ImageHeaderIsOk(const std::vector<std::uint8_t>& image) {
    return image.size() >= 4 && image[0] == 30 && image[1] == 0 && image[2] == 30 && image[3] == 0;
}

}  // namespace

int LoadPieceImages() {
    std::uint32_t size = platform::ImageSize(0, 0, 30, 30);
    std::ifstream file(platform::DataPath(PieceImageFile), std::ios::binary);
    if (!file) {
        return RefusePieceImages("nicht gefunden");
    }
    std::vector<std::uint8_t> images[PieceImageCount];
    for (int k = 0; k < PieceImageCount; ++k) {
        std::vector<std::uint8_t>& image = images[k];
        image.resize(size);
        file.read(reinterpret_cast<char*>(image.data()), size);
        if (static_cast<std::uint32_t>(file.gcount()) != size) {
            return RefusePieceImages("zu kurz: " + std::to_string(k * size + file.gcount()) +
                                     " statt " + std::to_string(PieceImageCount * size) + " Bytes");
        }
        if (!ImageHeaderIsOk(image)) {
            return RefusePieceImages(
                "besch\x84"
                "digt: Bild " +
                std::to_string(k) + " ist nicht 31 x 31 Punkte gro\xE1");
        }
    }
    for (int k = 0; k < PieceImageCount; ++k) {
        PieceImages[k / 2][k % 2] = std::move(images[k]);
    }
    return 1;
}

}  // namespace screen
