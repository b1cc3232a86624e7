#pragma once
// AGS4 texts for the tests.

#include <string>

namespace Kolvaro {

// Two boreholes, BH1 with two samples and BH2 with one; the PROJ group's location runs on
// over a <CONT> row, and the project's client holds doubled quotes.
inline const std::string TwoBoreholes =
    "\"GROUP\",\"PROJ\"\r\n"                                                               // 1
    "\"HEADING\",\"PROJ_ID\",\"PROJ_NAME\",\"PROJ_LOC\",\"PROJ_CLNT\"\r\n"                 // 2
    "\"UNIT\",\"\",\"\",\"\",\"\"\r\n"                                                     // 3
    "\"TYPE\",\"ID\",\"X\",\"X\",\"X\"\r\n"                                                // 4
    "\"DATA\",\"P100\",\"Riverside wells\",\"Mill Lane, \",\"The \"\"Aqua\"\" Trust\"\r\n" // 5
    "\"<CONT>\",\"\",\"\",\"Northtown\",\"\"\r\n"                                          // 6
    "\r\n"                                                                                 // 7
    "\"GROUP\",\"SAMP\"\r\n"                                                               // 8
    "\"HEADING\",\"LOCA_ID\",\"SAMP_TOP\",\"SAMP_REF\",\"SAMP_TYPE\",\"SAMP_ID\","
    "\"SAMP_BASE\",\"SAMP_DTIM\"\r\n"                                                // 9
    "\"UNIT\",\"\",\"m\",\"\",\"\",\"\",\"m\",\"yyyy-mm-ddThh:mm\"\r\n"              // 10
    "\"TYPE\",\"ID\",\"2DP\",\"X\",\"PA\",\"ID\",\"2DP\",\"DT\"\r\n"                 // 11
    "\"DATA\",\"BH1\",\"1.00\",\"3\",\"B\",\"S1\",\"1.50\",\"2026-03-04T10:15\"\r\n" // 12
    "\"DATA\",\"BH1\",\"4.00\",\"7\",\"B\",\"S2\",\"4.45\",\"\"\r\n"                 // 13
    "\r\n"                                                                           // 14
    "\"GROUP\",\"GRAT\"\r\n"                                                         // 15
    "\"HEADING\",\"LOCA_ID\",\"SAMP_TOP\",\"SAMP_REF\",\"SAMP_TYPE\",\"SAMP_ID\","
    "\"SPEC_REF\",\"SPEC_DPTH\",\"GRAT_SIZE\",\"GRAT_PERP\",\"GRAT_TYPE\"\r\n"             // 16
    "\"UNIT\",\"\",\"m\",\"\",\"\",\"\",\"\",\"m\",\"mm\",\"%\",\"\"\r\n"                  // 17
    "\"TYPE\",\"ID\",\"2DP\",\"X\",\"PA\",\"ID\",\"X\",\"2DP\",\"2SF\",\"0DP\",\"PA\"\r\n" // 18
    "\"DATA\",\"BH1\",\"1.00\",\"3\",\"B\",\"S1\",\"\",\"\",\"2\",\"100\",\"WS\"\r\n"      // 19
    "\"DATA\",\"BH1\",\"1.00\",\"3\",\"B\",\"S1\",\"\",\"\",\"0.063\",\"0\",\"WS\"\r\n"    // 20
    "\"DATA\",\"BH1\",\"1.00\",\"3\",\"B\",\"S1\",\"\",\"\",\"0.5\",\"40\",\"WS\"\r\n"     // 21
    "\"DATA\",\"BH2\",\"2.50\",\"1\",\"U\",\"\",\"A\",\"2.60\",\"1\",\"100\",\"WS\"\r\n"   // 22
    "\"DATA\",\"BH2\",\"2.50\",\"1\",\"U\",\"\",\"A\",\"2.60\",\"0.1\",\"0\",\"WS\"\r\n"   // 23
    "\"DATA\",\"BH1\",\"4.00\",\"7\",\"B\",\"S2\",\"\",\"\",\"0.2\",\"0\",\"WS\"\r\n"      // 24
    "\"DATA\",\"BH1\",\"4.00\",\"7\",\"B\",\"S2\",\"\",\"\",\"5\",\"100\",\"WS\"\r\n";     // 25

} // namespace Kolvaro
