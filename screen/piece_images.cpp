#include <fstream>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/surface.h"
#include "screen/board_view.h"

namespace screen {

std::vector<std::uint8_t> PieceImages[12][2];

namespace {

inline constexpr char MissingText[] = "nicht gefunden";
inline constexpr char DamagedText[] =
    "besch\x84"
    "digt: ein Bild ist nicht 31 x 31 Punkte gro\xE1";

int RefusePieceImages(const std::string& path, const std::string& fault) {
    platform::ConsoleWriteLine("FEHLER: Figurendatei " + path + " " + fault);
    return 0;
}

std::string ShortText(std::uint32_t got, std::uint32_t wanted) {
    return "zu kurz: " + std::to_string(got) + " statt " + std::to_string(wanted) + " Bytes";
}

// A saved image that does not say 31 x 31 would make PutImage read past its buffer.
bool ImageHeaderIsOk(const std::vector<std::uint8_t>& image) {
    return image.size() >= 4 && image[0] == 30 && image[1] == 0 && image[2] == 30 && image[3] == 0;
}

}  // namespace

int LoadPieceImages() {
    return LoadPieceImagesFrom(platform::DataPath(PieceImageFile));
}

int LoadPieceImagesFrom(const std::string& path) {
    std::uint32_t size = platform::ImageSize(0, 0, 30, 30);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return RefusePieceImages(path, MissingText);
    }
    std::vector<std::uint8_t> images[PieceImageCount];
    for (int k = 0; k < PieceImageCount; ++k) {
        images[k].resize(size);
        file.read(reinterpret_cast<char*>(images[k].data()), size);
        std::uint32_t got = static_cast<std::uint32_t>(file.gcount());
        if (got != size) {
            return RefusePieceImages(path, ShortText(k * size + got, PieceImageCount * size));
        }
        if (!ImageHeaderIsOk(images[k])) {
            return RefusePieceImages(path, DamagedText);
        }
    }
    for (int k = 0; k < PieceImageCount; ++k) {
        PieceImages[k / 2][k % 2] = std::move(images[k]);
    }
    return 1;
}

}  // namespace screen
