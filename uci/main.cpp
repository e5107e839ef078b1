// rochadix-uci: the program's modules on the headless backend, driven by UCI lines.
#include "platform/text_catalog.h"
#include "uci/uci_loop.h"

int main() {
    platform::ChooseStartLanguage();
    return uci::UciMain();
}
