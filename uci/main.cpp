// rochadix-uci: the program's modules on the headless backend, driven by UCI lines.
#include "uci/uci_loop.h"

int main() {
    return uci::UciMain();
}
