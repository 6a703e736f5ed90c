// The secretary's picture number ("img_Secretary_%d.png") the shell's boxes show; the secretary's logic
// answers it once the shell's navigation wires it at start-up.
#pragma once

class SecretaryLook {
public:
    using Source = int (*)();
    static void install(Source source);
    // 1, the first picture, while nothing is installed.
    static int key();
};
