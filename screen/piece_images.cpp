#include <cstdio>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/surface.h"
#include "screen/board_view.h"
#include "screen/layout.h"

namespace screen {

std::vector<std::uint8_t> PieceImages[12][2];

namespace {

inline constexpr char MissingText[] = "nicht gefunden";
inline constexpr char DirectoryText[] = "ist ein Verzeichnis";
inline constexpr char NotRegularText[] = "ist keine gew\x94hnliche Datei";  // "gewöhnliche"
inline constexpr char UnreadableText[] = "nicht lesbar";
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

const char* OpenFaultText() {
    switch (platform::LastFileFault) {
        case platform::FileFault::Missing:
            return MissingText;
        case platform::FileFault::Directory:
            return DirectoryText;
        case platform::FileFault::NotRegular:
            return NotRegularText;
        default:
            return UnreadableText;
    }
}

// A saved image that does not say PictureSize x PictureSize would make PutImage read past its
// buffer; the header holds the width and height less one.
bool ImageHeaderIsOk(const std::vector<std::uint8_t>& image) {
    constexpr std::uint8_t last = PictureSize - 1;
    return image.size() >= 4 && image[0] == last && image[1] == 0 && image[2] == last &&
           image[3] == 0;
}

}  // namespace

int LoadPieceImages() {
    return LoadPieceImagesFrom(platform::DataPath(PieceImageFile));
}

int LoadPieceImagesFrom(const std::string& path) {
    const std::uint32_t size = platform::ImageSize(0, 0, PictureSize - 1, PictureSize - 1);
    std::FILE* file = platform::OpenUserFile(path, "rb");
    if (file == nullptr) {
        return RefusePieceImages(path, OpenFaultText());
    }
    std::vector<std::uint8_t> images[PieceImageCount];
    for (int k = 0; k < PieceImageCount; ++k) {
        images[k].resize(size);
        const auto got = static_cast<std::uint32_t>(std::fread(images[k].data(), 1, size, file));
        if (got != size) {
            const bool failed = std::ferror(file) != 0;
            std::fclose(file);
            return RefusePieceImages(
                path, failed ? UnreadableText : ShortText(k * size + got, PieceImageCount * size));
        }
        if (!ImageHeaderIsOk(images[k])) {
            std::fclose(file);
            return RefusePieceImages(path, DamagedText);
        }
    }
    std::fclose(file);
    for (int k = 0; k < PieceImageCount; ++k) {
        PieceImages[k / 2][k % 2] = std::move(images[k]);
    }
    return 1;
}

}  // namespace screen
