#pragma once

// Makes the core's classes known to loading archives.
void RegisterCoreClasses();
