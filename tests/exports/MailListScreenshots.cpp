// A picture of the mailing list wizard's Welcome and File pages for the documentation.
// Runs only when asked:
//   BERTHWISE_SHOTS=<output folder> test_exports -class MailListScreenshots
#include "exports/ui/frmWizMailList_File.h"
#include "exports/ui/frmWizMailList_Welcome.h"
#include "support/TestRegistry.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTest>

class MailListScreenshots : public QObject {
    Q_OBJECT
private slots:
    void welcomeAndFilePages() {
        const QString folder = qEnvironmentVariable("BERTHWISE_SHOTS");
        if (folder.isEmpty())
            QSKIP("set BERTHWISE_SHOTS=<output folder> to take the picture");
        frmWizMailList_Welcome welcome;
        frmWizMailList_File file(QStringLiteral("/home/office/mailing-list.txt"));
        welcome.show();
        file.show();
        QApplication::processEvents();
        const QPixmap left = welcome.grab();
        const QPixmap right = file.grab();
        QPixmap both(left.width() + 16 + right.width(), qMax(left.height(), right.height()));
        both.fill(Qt::white);
        QPainter p(&both);
        p.drawPixmap(0, 0, left);
        p.drawPixmap(left.width() + 16, 0, right);
        p.end();
        QVERIFY(both.save(QDir(folder).filePath(QStringLiteral("mailing-list-wizard.png"))));
    }
};

BW_TEST(MailListScreenshots)
#include "MailListScreenshots.moc"
