#include "program/registration.h"

void RegisterAllClasses() {}
