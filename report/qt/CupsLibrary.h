#pragma once
// The print service's library (libcups), opened the first time a printer is looked up or a job
// is sent: a start of the program, and every run that prints nothing, loads neither it nor the
// twenty-odd libraries it brings (TLS, Kerberos, service discovery).

#include <cups/cups.h>

namespace Kolvaro {

// The calls the report's printing makes, as the library has them.
struct CupsCalls {
    decltype(&::cupsGetNamedDest) GetNamedDest;
    decltype(&::cupsCopyDestInfo) CopyDestInfo;
    decltype(&::cupsFreeDestInfo) FreeDestInfo;
    decltype(&::cupsFreeDests) FreeDests;
    decltype(&::cupsGetOption) GetOption;
    decltype(&::cupsFindDestDefault) FindDestDefault;
    decltype(&::cupsGetDestMediaByName) GetDestMediaByName;
    decltype(&::cupsGetDestMediaDefault) GetDestMediaDefault;
    decltype(&::cupsLastError) LastError;
    decltype(&::cupsLastErrorString) LastErrorString;
    decltype(&::cupsCreateJob) CreateJob;
    decltype(&::cupsStartDocument) StartDocument;
    decltype(&::cupsWriteRequestData) WriteRequestData;
    decltype(&::cupsFinishDocument) FinishDocument;
    decltype(&::cupsCancelJob2) CancelJob2;
    decltype(&::ippFindAttribute) FindAttribute;
    decltype(&::ippGetCollection) GetCollection;
    decltype(&::ippGetInteger) GetInteger;
    decltype(&::ippGetString) GetString;
};

// The library's calls, opened once; nullptr when it cannot be opened or lacks one of them
// (no print service on this system), which reads as a system without printers.
const CupsCalls* Cups();

} // namespace Kolvaro
