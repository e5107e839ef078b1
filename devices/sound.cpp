/*
 * Turns a beep kind into speaker calls; while SoundOn is false, or for a kind other than the two
 * named ones, nothing sounds.
 */
#include "devices/sound.h"

#include "platform/speaker.h"

namespace devices {

bool SoundOn;

void Beep(std::uint8_t kind) {
    if (!SoundOn) {
        return;
    }
    if (kind == BeepError) {
        platform::Bell();
    } else if (kind == BeepClick) {
        platform::Sound(800);
        platform::Delay(30);
        platform::NoSound();
        platform::Sound(25);
        platform::Delay(10);
        platform::NoSound();
    }
}

}  // namespace devices
