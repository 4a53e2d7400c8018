// Markers are small pieces of geometry, one triangle or a quad of two, that mark a point, a direction
// and a size on a model. The renderer hangs one model on another by their poses.
#pragma once

#include "models/model/model_data.h"

// Every group's pose in every frame. A group that is no marker, or a broken one, gets the default pose.
void ComputeMarkerPoses(QFMData& data);
