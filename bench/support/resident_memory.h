// How much of this process is in memory, in millions of bytes, libraries included.
#pragma once

namespace bench {

double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace bench
