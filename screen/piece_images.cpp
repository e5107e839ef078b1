#include <cstdio>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/surface.h"
#include "platform/text_catalog.h"
#include "screen/board_view.h"
#include "screen/layout.h"

namespace screen {

std::vector<std::uint8_t> PieceImages[12][2];

namespace {

// Why the piece images were refused, on standard error after the file's name.
inline constexpr char MissingText[] = N_("nicht gefunden");
inline constexpr char DirectoryText[] = N_("ist ein Verzeichnis");
inline constexpr char NotRegularText[] = N_("ist keine gew\x94hnliche Datei");  // "gewöhnliche"
inline constexpr char UnreadableText[] = N_("nicht lesbar");
inline constexpr char DamagedText[] =
    N_("besch\x84"
       "digt: ein Bild ist nicht 31 x 31 Punkte gro\xE1");

int RefusePieceImages(const std::string& path, const std::string& fault) {
    // TRANSLATORS: the piece images' file name, then why it was refused
    const char* line = platform::Tr("FEHLER: Figurendatei %s %s");
    platform::ConsoleWriteLine(platform::Format(line, path.c_str(), fault.c_str()));
    return 0;
}

std::string ShortText(std::uint32_t got, std::uint32_t wanted) {
    // TRANSLATORS: the bytes read, then the bytes a piece image file has
    return platform::Format(platform::Tr("zu kurz: %u statt %u Bytes"), got, wanted);
}

const char* OpenFaultText() {
    switch (platform::LastFileFault) {
        case platform::FileFault::Missing:
            return platform::Tr(MissingText);
        case platform::FileFault::Directory:
            return platform::Tr(DirectoryText);
        case platform::FileFault::NotRegular:
            return platform::Tr(NotRegularText);
        default:
            return platform::Tr(UnreadableText);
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
            return RefusePieceImages(path, failed
                                               ? platform::Tr(UnreadableText)
                                               : ShortText(k * size + got, PieceImageCount * size));
        }
        if (!ImageHeaderIsOk(images[k])) {
            std::fclose(file);
            return RefusePieceImages(path, platform::Tr(DamagedText));
        }
    }
    std::fclose(file);
    for (int k = 0; k < PieceImageCount; ++k) {
        PieceImages[k / 2][k % 2] = std::move(images[k]);
    }
    return 1;
}

}  // namespace screen
