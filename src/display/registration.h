#pragma once

// The class records and resource kinds of bitmaps, sprites, fonts and texture lists.
void RegisterDisplayClasses();
