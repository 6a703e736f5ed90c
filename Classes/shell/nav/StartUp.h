// Entry points the Java side calls when it creates the drawing surface, and the start-up size records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A size record of the start-up: a size and a folder name that stays empty.
struct tagResource {
    float width;
    float height;
    char directory[100];
};

// The small (480 x 320), medium (960 x 640) and large (1024 x 768) records, in this order.
extern const tagResource smallResource;
extern const tagResource mediumResource;
extern const tagResource largeResource;

// Called each time the Java side creates the surface: the first call starts the application, later
// calls restore the drawing state and post "event_come_to_foreground".
void onRendererInit(int width, int height);

// Writes each wide character as two bytes, high byte first. Writes at most max characters, and never
// more than fit the output with its terminating zero; returns the output.
char* wstr2cstr(const wchar_t* text, char* output, std::size_t outputSize, std::size_t max);
// One character's two bytes, high byte first.
void w2c(wchar_t character, char* output);
