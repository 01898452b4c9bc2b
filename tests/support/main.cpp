#include <gmock/gmock.h>

#include <QCoreApplication>

#include "tables/table_manager.h"

int main(int argc, char** argv) {
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("SDL_AUDIODRIVER", "dummy");
  testing::InitGoogleMock(&argc, argv);
  tables::TableManager::emptyTablesAllowed = true;  // each test writes only the tables that it needs
  QCoreApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
