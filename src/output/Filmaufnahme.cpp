#include "output/Filmaufnahme.h"

#include "sprache/Sprache.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace output {

namespace {

std::string ffmpegText(int fehler)
{
    char puffer[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(fehler, puffer, sizeof puffer);
    return puffer;
}

// The back buffer's pixels as FFmpeg names them: QImage's 32-bit formats
// keep 0xAARRGGBB in native byte order.
constexpr AVPixelFormat QuellFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? AV_PIX_FMT_BGRA : AV_PIX_FMT_ARGB;

} // namespace

Filmformat FilmformatFuer(const QString& datei)
{
    const QString endung = QFileInfo(datei).suffix().toLower();
    if (endung == QLatin1String("mp4"))
        return Filmformat::Mp4;
    if (endung == QLatin1String("webm"))
        return Filmformat::WebM;
    return Filmformat::Keins;
}

std::string Filmergebnis::text() const
{
    const char* schluessel = nullptr;
    switch (fehler) {
    case Filmfehler::Keiner: return {};
    case Filmfehler::Endung: schluessel = "film.fehler.endung"; break;
    case Filmfehler::Bildrate: schluessel = "film.fehler.bildrate"; break;
    case Filmfehler::Groesse: schluessel = "film.fehler.groesse"; break;
    case Filmfehler::Kodierer: schluessel = "film.fehler.kodierer"; break;
    case Filmfehler::Datei: schluessel = "film.fehler.datei"; break;
    case Filmfehler::Schreiben: schluessel = "film.fehler.schreiben"; break;
    case Filmfehler::Beendet: schluessel = "film.fehler.beendet"; break;
    }
    std::string t = sprache::T(schluessel);
    if (!grund.empty())
        t += "\r" + grund;
    return t;
}

int Filmtakt::faellig(double sekunden)
{
    // Frame n is due from n / bildrate on; frame 0 at once. A small margin
    // keeps a tick that lands exactly on a frame's moment from missing it
    // by rounding.
    const long long soll = static_cast<long long>(std::floor(std::max(0.0, sekunden) * bildrate_ + 1e-6)) + 1;
    const long long n = std::max(0LL, soll - bilder_);
    bilder_ += n;
    return static_cast<int>(std::min<long long>(n, 1 << 30));
}

// ---------------------------------------------------------------------------

struct Filmaufnahme::Kodierung {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* strom = nullptr;
    AVFrame* bild = nullptr;
    AVPacket* paket = nullptr;
    SwsContext* skalierer = nullptr;
    uint8_t* quelle[4] = {}; // the frame's pixels, rows aligned for swscale
    int quellZeile[4] = {};
    long long pts = 0;
    bool kopfGeschrieben = false;

    ~Kodierung()
    {
        sws_freeContext(skalierer);
        av_freep(&quelle[0]);
        av_packet_free(&paket);
        av_frame_free(&bild);
        avcodec_free_context(&codec);
        if (format) {
            if (format->pb)
                avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    // Takes the encoder's packets into the file. 0 or FFmpeg's error.
    int pakete()
    {
        for (;;) {
            int r = avcodec_receive_packet(codec, paket);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return 0;
            if (r < 0)
                return r;
            av_packet_rescale_ts(paket, codec->time_base, strom->time_base);
            paket->stream_index = strom->index;
            r = av_interleaved_write_frame(format, paket);
            if (r < 0)
                return r;
            if (format->pb && format->pb->error < 0)
                return format->pb->error;
        }
    }
};

Filmaufnahme::Filmaufnahme() = default;

Filmaufnahme::~Filmaufnahme()
{
    if (offen_)
        beenden();
}

void Filmaufnahme::fehlerSetzen(Filmfehler f, const std::string& grund)
{
    {
        std::lock_guard<std::mutex> sperre(mutex_);
        if (fehler_)
            fehler_ = {f, grund};
    }
    platz_.notify_all();
}

Filmergebnis Filmaufnahme::fehler() const
{
    std::lock_guard<std::mutex> sperre(mutex_);
    return fehler_;
}

void Filmaufnahme::dateiEntfernen()
{
    // Only a plain file of ours goes; a device (a full disk simulated by
    // /dev/full) or anything else under that name stays.
    std::error_code fc;
    const std::filesystem::path p(datei_.toStdString());
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(p, fc)))
        std::filesystem::remove(p, fc);
}

Filmergebnis Filmaufnahme::oeffnen(const QString& datei, QSize groesse, int bildrate, int warteschlange)
{
    if (offen_)
        beenden();
    fehler_ = {};
    schlange_.clear();
    ende_ = false;
    angenommen_ = verworfen_ = 0;
    kodiert_ = 0;
    datei_ = datei;
    const Filmformat format = FilmformatFuer(datei);
    if (format == Filmformat::Keins)
        return {Filmfehler::Endung, QFileInfo(datei).fileName().toStdString()};
    if (bildrate < 1 || bildrate > 240)
        return {Filmfehler::Bildrate, std::to_string(bildrate)};
    if (groesse.width() < MindestGroesse || groesse.height() < MindestGroesse || groesse.width() > 16384 ||
        groesse.height() > 16384)
        return {Filmfehler::Groesse, std::to_string(groesse.width()) + "x" + std::to_string(groesse.height())};
    bildrate_ = bildrate;
    warteschlange_ = std::max(1, warteschlange);
    videoGroesse_ = QSize(groesse.width() & ~1, groesse.height() & ~1);

    // FFmpeg's own chatter stays out of the program's output; its errors
    // come back as the recording's error.
    av_log_set_level(AV_LOG_ERROR);
    auto k = std::make_unique<Kodierung>();
    const std::string name = datei.toStdString();
    const bool mp4 = format == Filmformat::Mp4;
    // The first encoder by name, else any FFmpeg has for the codec.
    const AVCodec* codec = avcodec_find_encoder_by_name(mp4 ? "libx264" : "libvpx-vp9");
    if (!codec)
        codec = avcodec_find_encoder(mp4 ? AV_CODEC_ID_H264 : AV_CODEC_ID_VP9);
    if (!codec)
        return {Filmfehler::Kodierer, mp4 ? "H.264" : "VP9"};
    if (avformat_alloc_output_context2(&k->format, nullptr, mp4 ? "mp4" : "webm", name.c_str()) < 0 || !k->format)
        return {Filmfehler::Kodierer, mp4 ? "MP4" : "WebM"};
    k->strom = avformat_new_stream(k->format, nullptr);
    k->codec = avcodec_alloc_context3(codec);
    k->bild = av_frame_alloc();
    k->paket = av_packet_alloc();
    if (!k->strom || !k->codec || !k->bild || !k->paket)
        return {Filmfehler::Kodierer, ffmpegText(AVERROR(ENOMEM))};
    AVCodecContext* c = k->codec;
    c->width = videoGroesse_.width();
    c->height = videoGroesse_.height();
    c->time_base = AVRational{1, bildrate};
    c->framerate = AVRational{bildrate, 1};
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    c->gop_size = std::min(bildrate * 2, 250);
    // The run must not feel the encoder: it gets half of the cores.
    c->thread_count = std::max(1, QThread::idealThreadCount() / 2);
    if (k->format->oformat->flags & AVFMT_GLOBALHEADER)
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* optionen = nullptr;
    if (mp4) {
        // The fastest preset: a run's frames differ little from each other,
        // and the encoder must keep up with the run on a busy machine.
        av_dict_set(&optionen, "preset", "ultrafast", 0);
        av_dict_set(&optionen, "crf", "20", 0);
    } else {
        // libvpx is slow; real-time settings keep up with a run.
        av_dict_set(&optionen, "deadline", "realtime", 0);
        av_dict_set(&optionen, "cpu-used", "8", 0);
        av_dict_set(&optionen, "row-mt", "1", 0);
        av_dict_set(&optionen, "crf", "30", 0);
        c->bit_rate = 0;
    }
    int r = avcodec_open2(c, codec, &optionen);
    av_dict_free(&optionen);
    if (r < 0)
        return {Filmfehler::Kodierer, std::string(codec->name) + ": " + ffmpegText(r)};
    if ((r = avcodec_parameters_from_context(k->strom->codecpar, c)) < 0)
        return {Filmfehler::Kodierer, ffmpegText(r)};
    k->strom->time_base = c->time_base;
    k->strom->avg_frame_rate = c->framerate;
    k->bild->format = c->pix_fmt;
    k->bild->width = c->width;
    k->bild->height = c->height;
    if ((r = av_frame_get_buffer(k->bild, 0)) < 0)
        return {Filmfehler::Kodierer, ffmpegText(r)};
    if ((r = av_image_alloc(k->quelle, k->quellZeile, c->width, c->height, QuellFormat, 64)) < 0)
        return {Filmfehler::Kodierer, ffmpegText(r)};

    if ((r = avio_open(&k->format->pb, name.c_str(), AVIO_FLAG_WRITE)) < 0)
        return {Filmfehler::Datei, ffmpegText(r)};
    r = avformat_write_header(k->format, nullptr);
    if (r >= 0 && k->format->pb->error < 0)
        r = k->format->pb->error;
    if (r < 0) {
        k.reset();
        dateiEntfernen();
        return {Filmfehler::Schreiben, ffmpegText(r)};
    }
    k->kopfGeschrieben = true;
    k_ = std::move(k);
    offen_ = true;
    arbeiter_ = std::thread([this] { arbeiten(); });
    return {};
}

bool Filmaufnahme::bild(const QImage& bild, int anzahl, bool warten)
{
    if (!offen_ || anzahl < 1 || bild.isNull())
        return false;
    {
        std::unique_lock<std::mutex> sperre(mutex_);
        if (warten)
            platz_.wait(sperre, [this] { return static_cast<int>(schlange_.size()) < warteschlange_ || !fehler_; });
        if (!fehler_)
            return false;
        angenommen_ += anzahl;
        if (static_cast<int>(schlange_.size()) >= warteschlange_) {
            // Full: the frame waiting last stands in for this one.
            schlange_.back().anzahl += anzahl;
            ++verworfen_;
            return false;
        }
        schlange_.push_back({bild, anzahl});
    }
    wecker_.notify_one();
    return true;
}

void Filmaufnahme::verwerfen()
{
    if (!offen_)
        return;
    {
        std::lock_guard<std::mutex> sperre(mutex_);
        schlange_.clear();
        ende_ = true;
        angehalten_ = false;
        if (fehler_)
            fehler_ = {Filmfehler::Beendet, {}};
    }
    wecker_.notify_all();
    platz_.notify_all();
    if (arbeiter_.joinable())
        arbeiter_.join();
    offen_ = false;
    k_.reset();
    dateiEntfernen();
}

void Filmaufnahme::arbeiterAnhalten(bool an)
{
    {
        std::lock_guard<std::mutex> sperre(mutex_);
        angehalten_ = an;
    }
    wecker_.notify_all();
}

void Filmaufnahme::arbeiten()
{
#if defined(Q_OS_LINUX)
    // The run comes first: the encoder (and the threads it starts, which
    // inherit this) yields the processor to it when both want it.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
    Kodierung& k = *k_;
    for (;;) {
        Eintrag e;
        {
            std::unique_lock<std::mutex> sperre(mutex_);
            wecker_.wait(sperre, [this] { return (!schlange_.empty() && !angehalten_) || ende_; });
            if (schlange_.empty() || !fehler_)
                break;
            e = std::move(schlange_.front());
            schlange_.pop_front();
        }
        platz_.notify_all();
        QImage q = e.bild;
        if (q.format() != QImage::Format_RGB32 && q.format() != QImage::Format_ARGB32 &&
            q.format() != QImage::Format_ARGB32_Premultiplied)
            q = q.convertToFormat(QImage::Format_RGB32);
        // The odd last column or row is left out; any other size is scaled
        // here first (after a resize of the window), so that swscale only
        // converts the colours of a picture of the video's size.
        const int w = k.codec->width, h = k.codec->height;
        if ((q.width() & ~1) != w || (q.height() & ~1) != h)
            q = q.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
        const int qh = h;
        k.skalierer = sws_getCachedContext(k.skalierer, w, h, QuellFormat, w, h, AV_PIX_FMT_YUV420P, SWS_POINT, nullptr,
                                           nullptr, nullptr);
        if (!k.skalierer) {
            fehlerSetzen(Filmfehler::Kodierer, "swscale");
            break;
        }
        bool gut = true;
        for (int i = 0; i < e.anzahl && gut; ++i) {
            int r = av_frame_make_writable(k.bild);
            if (r >= 0 && i == 0) {
                // swscale's vector code wants aligned rows; a QImage's rows
                // are aligned to 4 bytes only (a width of 1366 gives rows
                // of 5464 bytes), and unaligned input corrupts the last
                // pixels. The rows go through an aligned copy.
                for (int y = 0; y < qh; ++y)
                    std::memcpy(k.quelle[0] + static_cast<size_t>(y) * k.quellZeile[0], q.constScanLine(y),
                                static_cast<size_t>(w) * 4);
                sws_scale(k.skalierer, k.quelle, k.quellZeile, 0, qh, k.bild->data, k.bild->linesize);
            }
            if (r >= 0) {
                k.bild->pts = k.pts++;
                r = avcodec_send_frame(k.codec, k.bild);
            }
            if (r >= 0)
                r = k.pakete();
            if (r < 0) {
                fehlerSetzen(Filmfehler::Schreiben, ffmpegText(r));
                gut = false;
            } else {
                ++kodiert_;
            }
        }
        if (!gut)
            break;
    }
}

Filmergebnis Filmaufnahme::beenden()
{
    if (!offen_)
        return fehler();
    {
        std::lock_guard<std::mutex> sperre(mutex_);
        ende_ = true;
        angehalten_ = false;
    }
    wecker_.notify_all();
    if (arbeiter_.joinable())
        arbeiter_.join();
    offen_ = false;
    Kodierung& k = *k_;
    if (fehler()) {
        // The frames held back by the encoder, then the file's end.
        int r = avcodec_send_frame(k.codec, nullptr);
        if (r >= 0)
            r = k.pakete();
        if (r >= 0)
            r = av_write_trailer(k.format);
        if (r >= 0 && k.format->pb->error < 0)
            r = k.format->pb->error;
        if (r >= 0)
            r = avio_closep(&k.format->pb);
        if (r < 0)
            fehlerSetzen(Filmfehler::Schreiben, ffmpegText(r));
    }
    k_.reset();
    std::lock_guard<std::mutex> sperre(mutex_);
    schlange_.clear();
    const Filmergebnis e = fehler_;
    if (!e)
        dateiEntfernen();
    return e;
}

} // namespace output
