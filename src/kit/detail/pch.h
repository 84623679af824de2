#pragma once
// Precompiled header of the kit library: the Qt Widgets headers its sources
// share. Only for the kit's own build (target_precompile_headers); never
// included by code outside src/kit.
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>
