#include "app/options.h"

int main(int argc, char** argv) {
  const auto parsed = vandrel::ParseOptions(argc, argv);
  return std::holds_alternative<int>(parsed) ? std::get<int>(parsed) : 0;
}
