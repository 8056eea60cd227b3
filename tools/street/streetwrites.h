#pragma once

#include "reportlog.h"
#include "streetpictures.h"
#include "streetrun.h"
#include "tooloptions.h"

// Writes every output the options ask of the street of `run`: the street in its format (to
// standard output or the output file), the map picture, the PDF, the Universal VTT map and the
// files of --foundry. Every file is made first and then written together, all of them or none;
// standard output gets the street only after the files are written. A failure is reported as the
// window reports it. Gives whether all went out; `pictures` is the picture module when
// WritesPictures().
bool WriteStreetOutputs(const ToolOptions &options, StreetRun &run, StreetPictures *pictures,
                        ReportLog &reports);
