// How the 640 x 480 surface fills the window: by a whole factor where two or more fit; below
// that as large as it fits, through a copy at the next whole factor and one smooth step down,
// so that no pixel row comes out thicker than its neighbours.
#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_window.h"
#include "platform/surface.h"

namespace platform {

namespace {

constexpr int TitleBarAllowance = 40;  // the window manager's frame above the window

SDL_Texture* Prescaled = nullptr;  // the surface at a whole factor, for the smooth step
int PrescaleFactor = 0;

float FitScale(int width, int height) {
    return std::min(static_cast<float>(width) / ScreenWidth,
                    static_cast<float>(height) / ScreenHeight);
}

bool WholeFactor(float scale) {
    return scale >= 2 || scale == std::floor(scale);
}

void DropPrescaled() {
    if (Prescaled != nullptr) {
        SDL_DestroyTexture(Prescaled);
    }
    Prescaled = nullptr;
    PrescaleFactor = 0;
}

}  // namespace

void OpeningWindowSize(int& width, int& height) {
    SDL_Rect usable;
    float scale = 1;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        float fit = FitScale(usable.w, usable.h - TitleBarAllowance);
        scale = WholeFactor(fit) ? std::floor(fit) : fit;
    }
    scale = std::max(scale, 1.0f);
    width = static_cast<int>(ScreenWidth * scale);
    height = static_cast<int>(ScreenHeight * scale);
}

void FitToWindow(SDL_Renderer* renderer) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    float fit = FitScale(width, height);
    bool whole = WholeFactor(fit);
    SDL_RenderSetIntegerScale(renderer, whole ? SDL_TRUE : SDL_FALSE);
    int factor = whole ? 0 : std::max(1, static_cast<int>(std::ceil(fit)));
    if (factor == PrescaleFactor) {
        return;
    }
    DropPrescaled();
    if (factor == 0) {
        return;
    }
    Prescaled = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  ScreenWidth * factor, ScreenHeight * factor);
    if (Prescaled != nullptr) {
        SDL_SetTextureScaleMode(Prescaled, SDL_ScaleModeLinear);
        PrescaleFactor = factor;
    }
}

void CopyToWindow(SDL_Renderer* renderer, SDL_Texture* surface) {
    if (Prescaled == nullptr || SDL_SetRenderTarget(renderer, Prescaled) != 0) {
        SDL_RenderCopy(renderer, surface, nullptr, nullptr);
        return;
    }
    SDL_RenderCopy(renderer, surface, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderCopy(renderer, Prescaled, nullptr, nullptr);
}

void ReleaseView() {
    DropPrescaled();
}

// The first window pixel of the screen pixel's span, the one that SDL maps back to exactly
// that screen pixel.
void ScreenToWindow(SDL_Renderer* renderer, int x, int y, int& windowX, int& windowY) {
    int originX = 0, originY = 0;
    float scaleX = 1, scaleY = 1;
    SDL_RenderLogicalToWindow(renderer, 0, 0, &originX, &originY);
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    windowX = originX + static_cast<int>(std::ceil(x * scaleX));
    windowY = originY + static_cast<int>(std::ceil(y * scaleY));
}

}  // namespace platform
