// Makes this folder's classes known to archives and to the resource factory.
#pragma once

void RegisterAudioClasses();
