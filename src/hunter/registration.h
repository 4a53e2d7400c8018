// Makes the hunter's records known to the archive.
#pragma once

void RegisterHunterClasses();
