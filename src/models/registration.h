// Makes the model classes known to the archive and to the resource factory.
#pragma once

void RegisterModelsClasses();
