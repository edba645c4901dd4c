/*
 * Builds the static booking request page as text, encodes it and writes it to a file. PageText
 * collects lines with CR LF endings and emits the repeated day, month and year option lists. text
 * drives it through a fixed layout, inserting the escaped booking e-mail and, for a custom
 * provider, the escaped form address. bytes encodes that text in the system encoding, and write
 * pushes it to a device in one call. save wraps write in a QSaveFile, so the file at path is
 * replaced only when every step succeeded.
 */
#include "web/BookingPageWriter.h"

#include "data/Database.h"
#include "web/WebProvider.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QSaveFile>
#include <QStringEncoder>

namespace BookingPageWriter {

namespace {
// Indexed by month minus one; the English names appear on the page whatever the operator's locale.
const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

// Accumulates the page in one string. take moves it out rather than copying it, so it is called
// once when the page is complete.
class PageText {
public:
    void line(const QString& text) {
        m_text += text;
        m_text += QLatin1String("\r\n");
    }
    // Literal lines are read as Latin-1.
    void line(const char* text) { line(QString::fromLatin1(text)); }
    void blank() { line(QString()); }

    // Day 9 has no space before ">"; the page has always looked like this and the browsers do not mind.
    void dayOptions() {
        // Values are zero-padded to two digits while the shown number is not: day 7 gives VALUE=07
        // followed by 7.
        for (int d = 1; d <= 31; ++d)
            line(QStringLiteral("           <OPTION VALUE=%1%2>%3")
                     .arg(d, 2, 10, QLatin1Char('0'))
                     .arg(d == 9 ? QString() : QStringLiteral(" "))
                     .arg(d));
    }
    void monthOptions() {
        // Month values are quoted and zero-padded, with the English name as the label. December's
        // option has no space before ">".
        for (int m = 1; m <= 12; ++m)
            line(QStringLiteral("       <OPTION VALUE=\"%1\"%2>%3")
                     .arg(m, 2, 10, QLatin1Char('0'))
                     .arg(m == 12 ? QString() : QStringLiteral(" "))
                     .arg(QLatin1String(kMonthNames[m - 1])));
    }
    void yearOptions(int firstYear) {
        // Exactly three years: firstYear, firstYear + 1 and firstYear + 2, each serving as both
        // value and label.
        for (int y = firstYear; y < firstYear + 3; ++y)
            line(QStringLiteral("       <OPTION VALUE=\"%1\" >%1").arg(y));
    }

    QString take() { return std::move(m_text); }

private:
    QString m_text;
};
} // namespace

// Replaces the five characters that could end or break a quoted attribute with entities and copies
// the rest, so A&B "x" becomes A&amp;B &quot;x&quot;. The result is never shorter than the input,
// hence the reserve.
QString attributeEscaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&#39;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString text(const WebBookingSettings& settings, int firstYear) {
    // Escaped once and used for both hidden sender fields below.
    const QString email = attributeEscaped(settings.email);
    PageText p;
    p.line("<HTML>");
    p.line("<HEAD>");
    p.line("<TITLE>Online Booking Form</TITLE>");
    p.line("</HEAD>");
    p.blank();
    p.line("<BODY BGCOLOR=\"#FFFFFF\">");
    // The form's action is either the built-in service address or the escaped custom one. The
    // custom address is not checked here; Generate checks it with FormAddress before it calls
    // save.
    if (settings.providerIndex == WebBookingSettings::DefaultProvider)
        p.line(QStringLiteral("<FORM action=\"") + WebProvider::DefaultFormAddress +
               QStringLiteral("\" method=\"POST\">"));
    else if (settings.providerIndex == WebBookingSettings::CustomProvider)
        p.line(QStringLiteral("<FORM action=\"") + attributeEscaped(settings.customAddress) +
               QStringLiteral("\" method=\"POST\">"));
    p.line("&nbsp;<br>");
    p.blank();
    p.line("<center><b>Please complete the form below to make an online booking.</b></center>");
    p.blank();
    p.line("<H3><CENTER>");
    p.blank();
    p.line(QStringLiteral("<INPUT TYPE=\"hidden\" NAME=\"your_email_address\" VALUE=\"") + email +
           QStringLiteral("\">"));
    p.blank();
    p.line(QStringLiteral("<INPUT TYPE=\"hidden\" NAME=\"your_name\" VALUE=\"") + email + QStringLiteral("\">"));
    p.blank();
    p.line("<INPUT TYPE=\"hidden\" NAME=\"email_subject_line\" VALUE=\"Online Booking Request\">");
    p.blank();
    p.line("<INPUT TYPE=\"hidden\" NAME=\"required_fields\" VALUE=\"your_email_address\">");
    p.blank();
    p.line("<INPUT TYPE=\"hidden\" NAME=\"thank_you_title\" VALUE=\"Thank you for your booking\">");
    p.blank();
    p.line("<INPUT TYPE=\"hidden\" NAME=\"return_link_url\" VALUE=\"\">");
    p.blank();
    p.line("<INPUT TYPE=\"hidden\" NAME=\"return_link_name\" VALUE=\"Go Back\">");
    p.blank();
    p.line("<INPUT TYPE=\"hidden\" NAME=\"background_color\" VALUE=\"#FFFFFF\">");
    p.blank();
    p.line("<INPUT TYPE=\"hidden\" NAME=\"text_color\" VALUE=\"#000000\">");
    p.blank();
    p.line("<INPUT TYPE=\"hidden\" NAME=\"link_color\" VALUE=\"#0000FF\">");
    p.blank();
    p.line("<INPUT TYPE=\"hidden\" NAME=\"visited_link_color\" VALUE=\"#8000FF\">");
    p.blank();
    p.line("<INPUT TYPE=\"hidden\" NAME=\"active_link_color\" VALUE=\"#0000FF\">");
    p.blank();
    p.line("</CENTER></H3>");
    p.blank();
    p.line("<BLOCKQUOTE><P><TABLE BORDER=0 CELLSPACING=0> ");
    p.line("<TR>");
    p.line("<TD WIDTH=116>");
    p.line("<H4>Arrival date:</H4>");
    p.line("</TD><TD>");
    p.line("<H4>");
    p.line("<SELECT NAME=\"arrive_day\">");
    p.dayOptions();
    p.line("       </SELECT>");
    p.line("<SELECT NAME=\"arrive_month\">");
    p.monthOptions();
    p.line("       </SELECT>");
    p.line("<SELECT NAME=\"arrive_year\">");
    p.yearOptions(firstYear);
    p.line("</SELECT>");
    p.blank();
    p.line("</H4>");
    p.blank();
    p.line("</TD></TR>");
    p.line("<TR>");
    p.blank();
    p.line("<TD WIDTH=116>");
    p.line("<H4>Departure date:</H4>");
    p.line("</TD><TD>");
    p.line("<H4>");
    p.line("<SELECT NAME=\"departure_day\">    ");
    p.dayOptions();
    p.line("       </SELECT>");
    p.line("<SELECT NAME=\"departure_month\">");
    p.monthOptions();
    p.line("</SELECT>");
    p.line("<SELECT NAME=\"departure_year\">");
    p.yearOptions(firstYear);
    p.line("</SELECT>");
    p.line("</H4>");
    p.line("</TD></TR>");
    p.line("<TR>");
    p.line("<TD WIDTH=116>");
    p.line("<H4>Your name:</H4>");
    p.line("</TD><TD>");
    p.line("<H4><INPUT TYPE=\"text\" NAME=\"visitor_name\" VALUE=\"\" SIZE=50></H4>");
    p.line("</TD></TR>");
    p.line("<TR>");
    p.line("<TD WIDTH=116>");
    p.line("<H4>Your email address:</H4>");
    p.line("</TD><TD>");
    p.line("<H4><INPUT TYPE=\"text\" NAME=\"visitor_email_address\" VALUE=\"\" SIZE=50></H4>");
    p.line("</TD></TR>");
    p.line("</TABLE></P>");
    p.line("<BLOCKQUOTE><H4>Any comments?</H4>");
    p.line("<P><TEXTAREA NAME=\"Comment\" ROWS=5 COLS=50></TEXTAREA></P>");
    p.line("</BLOCKQUOTE>");
    p.line("<H4>&nbsp;</H4>");
    p.line("<BLOCKQUOTE><P><INPUT TYPE=\"submit\" NAME=\"Submit\" VALUE=\"Submit\">&nbsp;&nbsp;<INPUT TYPE=\"reset\" "
           "VALUE=\"Reset\"></P></BLOCKQUOTE>");
    p.line("<P>&nbsp;</P>");
    p.line("</FORM>");
    p.line("</BODY>");
    p.line("</HTML>");
    return p.take();
}

QByteArray bytes(const WebBookingSettings& settings, int firstYear) {
    // The system's encoding is UTF-8 on the desktops we run on; the encoder adds no byte-order mark.
    QStringEncoder encoder(QStringConverter::System);
    return encoder.encode(text(settings, firstYear));
}

bool write(QIODevice& device, const WebBookingSettings& settings, int firstYear, QString* error) {
    const QByteArray page = bytes(settings, firstYear);
    // A short write and a failed write (-1) both differ from the page size, so either one is
    // reported with the device's error.
    if (device.write(page) != page.size()) {
        if (error)
            *error = device.errorString();
        return false;
    }
    return true;
}

bool save(const QString& path, const WebBookingSettings& settings, int firstYear, QString* error) {
    // Choosing the marina's own database as the page would replace every booking with HTML.
    if (Database::isOpenDatabaseFile(path)) {
        if (error)
            *error = QCoreApplication::translate("BookingPageWriter", "That file is the marina's database.");
        return false;
    }
    // QSaveFile writes to a temporary file, so a failure anywhere below leaves the file at path as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!write(file, settings, firstYear, error)) {
        // Cancelling discards the temporary file, so the existing page at path stays as it was.
        file.cancelWriting();
        return false;
    }
    // Writes that fail for want of room show up at the flush; the reason is gone after commit().
    if (!file.flush()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    // commit puts the finished file in place of path; only now does the new page replace the old
    // one.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace BookingPageWriter
