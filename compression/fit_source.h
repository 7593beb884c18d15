#pragma once

#include "compression/fit_planner.h"
#include "compression/source_info.h"

// What the fit planner needs of a probed source of `duration` seconds; `file_size` stands in
// when the probe found no size.
FitSource fit_source_of(const SourceInfo &source, double duration, qint64 file_size);
