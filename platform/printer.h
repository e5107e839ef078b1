// The printer channel: where ROCHADIX_PRINTER says, else drucker.txt; opened on first use.
#pragma once

#include <string>

namespace platform {

int PrinterOpen();                           // 1 open (or already open), 0 failed
int PrinterWrite(const std::string& bytes);  // 1 written unbuffered, 0 failed
void PrinterClose();

}  // namespace platform
