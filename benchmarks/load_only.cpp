// A process that loads KivAP and does nothing else, for `scripts/test footprint` to count.
int main() {}
