#pragma once

// Makes the window classes known to loading archives and to the resource factory.
void RegisterUiClasses();
