#include "common/widgets/FormLayout.h"

#include "tests/common/widgets/AutoSizeControl.h"
#include "tests/common/widgets/TestApplication.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace talvo {
namespace {

class FormLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { test::TestApplication(); }
};

TEST_F(FormLayoutTest, CentringRoundsTowardZeroAndKeepsTheOtherAxis) {
    QWidget form;
    form.resize(301, 201);
    QWidget panel(&form);
    panel.setGeometry(7, 9, 100, 50);
    CentreHorizontally(panel, form);
    EXPECT_EQ(panel.pos(), QPoint(100, 9));
    CentreVertically(panel, form);
    EXPECT_EQ(panel.pos(), QPoint(100, 75));
}

TEST_F(FormLayoutTest, AutoSizeIsReadAndWrittenOnlyWhereDeclared) {
    test::AutoSizeControl control;
    SetAutoSize(control, true);
    EXPECT_TRUE(GetAutoSize(control));
    SetAutoSize(control, false);
    EXPECT_FALSE(GetAutoSize(control));

    QLabel label;
    SetAutoSize(label, true);
    EXPECT_FALSE(GetAutoSize(label));
}

TEST_F(FormLayoutTest, ScalesFreeControlsToASmallerScreen) {
    QWidget form;
    const QRect screen = form.screen()->geometry();
    const int referenceWidth = screen.width() * 2;
    const int referenceHeight = screen.height() * 4;  // vertical factor 1/4
    form.resize(400, 400);
    QFont font = form.font();
    font.setPointSizeF(12);
    form.setFont(font);

    test::AutoSizeControl control(&form);
    control.setGeometry(100, 200, 60, 40);
    control.setAutoSize(true);
    QTableWidget grid(2, 2, &form);
    grid.setGeometry(0, 0, 200, 100);
    grid.setColumnWidth(0, 80);
    QWidget holder(&form);
    holder.setGeometry(0, 0, 300, 300);
    auto* layout = new QVBoxLayout(&holder);
    QWidget managed;
    layout->addWidget(&managed);
    managed.setGeometry(10, 10, 100, 100);
    const QRect managedBefore = managed.geometry();
    control.writes = 0;

    ScaleFormToScreen(form, referenceWidth, referenceHeight);

    EXPECT_EQ(form.size(), QSize(200, 100));
    EXPECT_EQ(control.geometry(), QRect(50, 50, 30, 10));
    EXPECT_DOUBLE_EQ(control.font().pointSizeF(), 3.0);
    EXPECT_TRUE(control.autoSize());  // restored after the new bounds
    EXPECT_EQ(control.writes, 2);
    EXPECT_EQ(grid.columnWidth(0), 40);
    EXPECT_EQ(grid.geometry(), QRect(0, 0, 100, 25));
    EXPECT_EQ(managed.geometry(), managedBefore);
    EXPECT_EQ(form.font().family(), QStringLiteral("Arial"));
}

TEST_F(FormLayoutTest, WideEnoughScreenLeavesTheControlsAlone) {
    QWidget form;
    form.resize(400, 300);
    QWidget control(&form);
    control.setGeometry(100, 200, 60, 40);
    ScaleFormToScreen(form, form.screen()->geometry().width(), 10000);
    EXPECT_EQ(form.size(), QSize(400, 300));
    EXPECT_EQ(control.geometry(), QRect(100, 200, 60, 40));
}

}  // namespace
}  // namespace talvo
