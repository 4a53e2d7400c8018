// Makes the actors' classes and the statistics records known to the archive.
#pragma once

void RegisterActorsClasses();
