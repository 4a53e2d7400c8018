// The one place that makes every layer's class records and resource creators known.
#pragma once

// Call before the first archive or catalog is read. A second call changes nothing.
void RegisterAllClasses();
