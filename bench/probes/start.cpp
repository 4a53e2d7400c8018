// The real program on the sample data from its launch to the first screen, and no further: the start alone,
// so that it can be run as often as the bare window it is measured against. A first start opens the
// hunter's creation.
#include "bench/probes/first_screen.h"
#include "bench/probes/report.h"

int main()
{
    const auto game = StartToFirstScreen();
    ReportPeakMemory();
}
