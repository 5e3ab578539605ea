// Ejecutor de las órdenes de un guion sobre un programa sin pantalla. Solo
// conoce el modelo de ventana (tabla de controles, registro de estado, reloj y
// eco de dibujos), nunca una ventana concreta.
#pragma once

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "app/nucleo/tendencia/dialecto_csv.h"
#include "app/nucleo/guion/lector.h"
#include "app/nucleo/guion/salida.h"
#include "app/nucleo/guion/ordenes_control.h"
#include "comun/registro_dibujos.h"
#include "comun/reloj.h"
#include "comun/ventana.h"

namespace app {

class Anotador_lazos;
class Asistente_guion;
class Archivo_corridas;
class Indicadores_lazo;
class Programa;
class Progreso_guion;

// Lo que el guion necesita del programa que maneja.
class Anfitrion_guion {
public:
    virtual ~Anfitrion_guion() = default;
    // "ventana NOMBRE": la hace activa, cargándola antes si hace falta (su
    // Activate corre si no era ya la activa); false si NOMBRE no es una ventana.
    virtual bool activar(std::string_view nombre) = 0;
    // La ventana activa; siempre hay una mientras corre el guion.
    virtual comun::Ventana& activa() = 0;
    virtual comun::Reloj& reloj() = 0;
    // Eco de dibujos compartido por todas las ventanas.
    virtual comun::Registro_dibujos& registro_dibujos() = 0;
    // Indicadores del lazo de la ventana activa, o nullptr si no los lleva.
    virtual const Indicadores_lazo* indicadores() { return nullptr; }
    // "exportar" y "grafico": la tendencia (CSV, en el dialecto pedido) o el
    // gráfico (PNG) de la ventana activa en ruta; false con el motivo en error.
    virtual bool exportar_tendencia(const std::string& ruta, Dialecto_csv dialecto,
                                    std::string& error);
    virtual bool guardar_grafico(const std::string& ruta, std::string& error);
    // Para las órdenes del asistente de sintonía ("identificar", "sintonizar"):
    // el programa entero (sus tendencias, para copiarlo) y lo que el asistente
    // anotó de cada lazo; nullptr si el anfitrión no los tiene.
    virtual Programa* programa() { return nullptr; }
    virtual const Anotador_lazos* anotador() { return nullptr; }
    // Lo que el asistente recuerda entre órdenes (el último modelo), si el
    // anfitrión lo guarda: así dura más que un ejecutor y lo comparten los
    // guiones que corren uno tras otro sobre el mismo programa. nullptr: cada
    // ejecutor lleva el suyo.
    virtual Asistente_guion* asistente() { return nullptr; }
    // "corridas": el archivo de corridas de la ventana activa, o nullptr si no lleva.
    virtual const Archivo_corridas* archivo_corridas() { return nullptr; }
    // "informe": la figura de análisis de la corrida en curso de la ventana
    // activa con las archivadas de esos números superpuestas, en ruta; con
    // desde_su_comienzo, cada corrida con su tiempo contado desde su primera fila.
    virtual bool informe(const std::string& ruta, std::span<const std::uint64_t> corridas,
                         bool desde_su_comienzo, std::string& error);
};

// Ejecutar: cada orden actúa. Comprobar: cada línea se lee entera, con los
// mismos mensajes, pero solo "ventana" actúa (los controles se buscan en la
// ventana que toca); "exportar" y "grafico" no escriben, "esperar" y "tic" no
// corren nada. Sirve para validar un guion sin correrlo, sobre un programa
// aparte.
enum class Modo_guion { Ejecutar, Comprobar };

// Código de Ejecutar_lineas cuando se canceló la corrida: no es un código de
// salida del programa; quien cancela descarta la corrida.
inline constexpr int Guion_cancelado = -1;

struct Opciones_guion {
    Modo_guion modo = Modo_guion::Ejecutar;
    // Si no es nullptr, la corrida para en cuanto vale true: se mira antes de
    // cada línea y entre dos tics de "esperar" o de "tic", para que cancelar
    // una corrida larga no espere a que termine su línea.
    const std::atomic<bool>* cancelar = nullptr;
    // Quien sigue el avance: "esperar" y "tic" le informan el tiempo virtual
    // cada tanto durante una espera larga (nullptr: nadie).
    Progreso_guion* progreso = nullptr;
};

class Ejecutor_guion {
public:
    Ejecutor_guion(Anfitrion_guion& anfitrion, Salida_guion& salida,
                   const Opciones_guion& opciones = {});
    // Apaga el eco de dibujos, que escribe en la salida de este ejecutor.
    ~Ejecutor_guion();
    Ejecutor_guion(const Ejecutor_guion&) = delete;
    Ejecutor_guion& operator=(const Ejecutor_guion&) = delete;

    // Ejecuta una línea (sin salto final). Una línea mal formada no hace nada:
    // devuelve false y deja el motivo en error().
    bool ejecutar(std::string_view linea);
    const std::string& error() const { return error_; }
    // La última línea falló porque se pidió cancelar, no por estar mal formada.
    bool cancelado() const { return cancelado_; }

private:
    // Lectura de los argumentos; cada una deja el motivo en error_ si falla.
    bool leer_palabra(Palabras_guion& palabras, std::string_view que, std::string_view& palabra);
    bool leer_texto(Palabras_guion& palabras, std::string& texto);
    bool leer_numero(Palabras_guion& palabras, std::string_view que, std::int64_t& numero,
                     bool& hay);
    bool fin_de_linea(Palabras_guion& palabras);
    bool leer_control(Palabras_guion& palabras, comun::Control*& control);
    // El nombre de archivo entre comillas, solo en la línea y sin caracteres
    // de control (ver archivos/nombre_archivo.h).
    bool leer_nombre_archivo(Palabras_guion& palabras, std::string& ruta);
    bool nombre_aceptable(const std::string& ruta);
    bool fallar(std::string mensaje);
    // En modo Comprobar, una orden ya leída entera no actúa.
    bool solo_comprobar() const { return opciones_.modo == Modo_guion::Comprobar; }
    bool pedido_cancelar() const {
        return opciones_.cancelar != nullptr && opciones_.cancelar->load(std::memory_order_relaxed);
    }
    bool cancelar();

    bool orden_ventana(Palabras_guion& palabras);
    // "escribir" fija el texto tal cual; "teclear" como lo teclearía una
    // persona, con la coma decimal hecha punto.
    enum class Como_escribir { Exacto, Tecleado };
    bool orden_escribir(Palabras_guion& palabras, Como_escribir como);
    bool orden_clic(Palabras_guion& palabras);
    bool orden_esperar(Palabras_guion& palabras);
    bool orden_tic(Palabras_guion& palabras);
    bool orden_mostrar(Palabras_guion& palabras);
    bool orden_estado(Palabras_guion& palabras);
    bool orden_dibujos(Palabras_guion& palabras);
    bool orden_indicadores(Palabras_guion& palabras);
    bool orden_exportar(Palabras_guion& palabras);
    bool orden_grafico(Palabras_guion& palabras);
    // Las del asistente de sintonía, en guion/ordenes_asistente.cpp.
    bool orden_identificar(Palabras_guion& palabras);
    bool orden_sintonizar(Palabras_guion& palabras);
    bool orden_modelo(Palabras_guion& palabras);
    Asistente_guion& asistente();
    bool orden_corridas(Palabras_guion& palabras);
    bool orden_informe(Palabras_guion& palabras);

    Anfitrion_guion& anfitrion_;
    Salida_guion& salida_;
    Opciones_guion opciones_;
    Listado_controles listado_;
    Palabra_guion palabra_;  // se reutiliza de línea en línea
    std::string error_;
    bool cancelado_ = false;
    // El último modelo identificado y lo demás que el asistente recuerda
    // entre una orden y la siguiente; se crea con la primera que lo usa.
    std::unique_ptr<Asistente_guion> asistente_;
};

// Corre el guion línea a línea hasta el final (0) o hasta la primera línea mal
// formada, que escribe "guion:N: motivo" en errores (2). Si la salida deja de
// aceptar lo que se le escribe, la corrida para ahí (3): seguir sería
// simular para nadie. Cancelada, no escribe ningún error y devuelve
// Guion_cancelado. Con opciones.progreso, se le informa el avance.
int Ejecutar_lineas(std::string_view contenido, Anfitrion_guion& anfitrion, std::ostream& salida,
                    std::ostream& errores, const Opciones_guion& opciones = {});

}  // namespace app
